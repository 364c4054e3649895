{
 "name": "BuyItemUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 80
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      420,
      300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "ItemInfoContainer",
   "position": [
    0,
    100,
    0
   ],
   "children": [
    {
     "name": "RwdItemWidget",
     "position": [
      -250,
      120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ]
      },
      {
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90
        }
       ]
      },
      {
       "name": "QualitySprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "UI1Atlas",
         "spriteName": "djk1"
        }
       ]
      },
      {
       "name": "PiecesSprite",
       "position": [
        -35,
        35,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        20,
        -35,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 24,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        -70,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 24,
         "fontSize": 18
        }
       ]
      }
     ]
    },
    {
     "name": "ItemNameLabel",
     "position": [
      -60,
      150,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 240,
       "height": 30
      }
     ]
    },
    {
     "name": "OwnItemContainer",
     "position": [
      -60,
      110,
      0
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "ItemDescLabel",
     "position": [
      0,
      40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 400,
       "height": 60
      }
     ]
    }
   ]
  },
  {
   "name": "BuyCntContainer",
   "position": [
    0,
    -40,
    0
   ],
   "children": [
    {
     "name": "MinusTenButton",
     "position": [
      -240,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "-10",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "MinusOneButton",
     "position": [
      -140,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "-1",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "BuyCntLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 100,
       "height": 30
      }
     ]
    },
    {
     "name": "AddOneButton",
     "position": [
      140,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "+1",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "AddTenButton",
     "position": [
      240,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "+10",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "CostContainer",
   "position": [
    0,
    -120,
    0
   ],
   "children": [
    {
     "name": "IconSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    },
    {
     "name": "CostNumberLabel",
     "position": [
      100,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 30,
       "overflow": "ResizeFreely"
      }
     ]
    }
   ]
  },
  {
   "name": "BuyButton",
   "position": [
    0,
    -220,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "depth": 1
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Buy",
       "width": 140,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
