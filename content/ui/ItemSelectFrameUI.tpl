{
 "name": "ItemSelectFrameUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 62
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
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 1920,
       "height": 1080,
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
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 80,
       "height": 80,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      420,
      300,
      0
     ]
    },
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 36
      }
     ],
     "position": [
      0,
      300,
      0
     ]
    }
   ]
  },
  {
   "name": "TabContainer",
   "position": [
    -500,
    250,
    0
   ],
   "children": [
    {
     "name": "HoneyButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 120,
       "height": 60,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "YesSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60,
         "depth": 2
        }
       ]
      },
      {
       "name": "NoSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60,
         "depth": 2
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "FluteButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 120,
       "height": 60,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      140,
      0,
      0
     ],
     "children": [
      {
       "name": "YesSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60,
         "depth": 2
        }
       ]
      },
      {
       "name": "NoSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60,
         "depth": 2
        }
       ],
       "active": false
      }
     ]
    }
   ]
  },
  {
   "name": "ItemContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "NewScrollView",
     "components": [
      {
       "type": "UIPanel",
       "depth": 2
      }
     ],
     "position": [
      -468,
      187,
      0
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 5,
         "cellWidth": 120,
         "cellHeight": 120
        }
       ],
       "position": [
        60,
        0,
        0
       ]
      },
      {
       "name": "RwdItemWidget",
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
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
        },
        {
         "name": "ItemSprite",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "position": [
          -35,
          35,
          0
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ],
         "position": [
          20,
          -35,
          0
         ]
        },
        {
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 20
          }
         ],
         "position": [
          0,
          -70,
          0
         ],
         "active": false
        },
        {
         "name": "CheckSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 36,
           "height": 36,
           "depth": 3
          }
         ],
         "position": [
          35,
          35,
          0
         ],
         "active": false
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "DetailContainer",
   "position": [
    380,
    60,
    0
   ],
   "children": [
    {
     "name": "RwdItemWidget",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      }
     ],
     "position": [
      0,
      150,
      0
     ],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ],
       "active": false
      },
      {
       "name": "ItemSprite",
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
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "djk1"
        }
       ]
      },
      {
       "name": "PiecesSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30
        }
       ],
       "position": [
        -35,
        35,
        0
       ],
       "active": false
      },
      {
       "name": "NumberLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 24,
         "fontSize": 20
        }
       ],
       "position": [
        20,
        -35,
        0
       ]
      },
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 24,
         "fontSize": 20
        }
       ],
       "position": [
        0,
        -70,
        0
       ],
       "active": false
      }
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 260,
       "height": 30
      }
     ],
     "position": [
      0,
      70,
      0
     ]
    },
    {
     "name": "HaveLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 260,
       "height": 30
      }
     ],
     "position": [
      0,
      30,
      0
     ]
    },
    {
     "name": "DescLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 260,
       "height": 90
      }
     ],
     "position": [
      0,
      -40,
      0
     ]
    },
    {
     "name": "SelectButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 160,
       "height": 60,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      0,
      -240,
      0
     ]
    }
   ]
  },
  {
   "name": "NumContainer",
   "position": [
    380,
    -120,
    0
   ],
   "children": [
    {
     "name": "BuyCntContainer",
     "children": [
      {
       "name": "MinusTenButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 60,
         "height": 50,
         "depth": 1
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        -150,
        0,
        0
       ]
      },
      {
       "name": "MinusOneButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 60,
         "height": 50,
         "depth": 1
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        -80,
        0,
        0
       ]
      },
      {
       "name": "CountLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 30
        }
       ],
       "position": [
        0,
        0,
        0
       ]
      },
      {
       "name": "AddOneButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 60,
         "height": 50,
         "depth": 1
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        80,
        0,
        0
       ]
      },
      {
       "name": "AddTenButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 60,
         "height": 50,
         "depth": 1
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        150,
        0,
        0
       ]
      }
     ],
     "active": false
    }
   ]
  }
 ]
}
