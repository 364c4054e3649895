{
 "name": "SelectMutilItemsUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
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
      400,
      300,
      0
     ]
    }
   ]
  },
  {
   "name": "RoofContainer",
   "position": [
    0,
    220,
    0
   ],
   "children": [
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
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
     "children": [
      {
       "name": "BgSprite",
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
         "width": 120,
         "height": 24,
         "fontSize": 18
        }
       ]
      }
     ],
     "position": [
      -300,
      0,
      0
     ]
    },
    {
     "name": "NameLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ],
     "position": [
      -150,
      20,
      0
     ]
    },
    {
     "name": "MinusButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 60,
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
      40,
      -30,
      0
     ]
    },
    {
     "name": "CountLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 100,
       "height": 30
      }
     ],
     "position": [
      120,
      -30,
      0
     ]
    },
    {
     "name": "AddButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 60,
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
      200,
      -30,
      0
     ]
    },
    {
     "name": "MaxButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 80,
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
      290,
      -30,
      0
     ]
    }
   ]
  },
  {
   "name": "TopContainer",
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "depth": 61
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 5,
         "cellWidth": 130,
         "cellHeight": 150
        }
       ]
      }
     ]
    },
    {
     "name": "ItemWidget",
     "components": [
      {
       "type": "UIWidget",
       "width": 110,
       "height": 110
      }
     ],
     "children": [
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
       "children": [
        {
         "name": "BgSprite",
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
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "CheckSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 40,
         "height": 40,
         "depth": 5
        }
       ],
       "position": [
        35,
        35,
        0
       ]
      },
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 24
        }
       ],
       "position": [
        0,
        -70,
        0
       ]
      }
     ]
    },
    {
     "name": "NoThingContainer",
     "active": false,
     "children": [
      {
       "name": "NoThingLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 30
        }
       ],
       "position": [
        0,
        0,
        0
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ConfirmButton",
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
    120,
    -280,
    0
   ]
  },
  {
   "name": "CancelButton",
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
    -120,
    -280,
    0
   ]
  }
 ]
}
