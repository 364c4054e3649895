{
 "name": "SandbagConvertUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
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
     "name": "BgSprite",
     "components": [
      {
       "type": "UIWidget",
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
     "name": "BackBgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 1100,
       "height": 650,
       "depth": 0
      }
     ],
     "children": [
      {
       "name": "CloseButton",
       "position": [
        520,
        300,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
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
    }
   ]
  },
  {
   "name": "CenterContainer",
   "position": [
    250,
    150,
    0
   ],
   "children": [
    {
     "name": "RwdItemWidget1",
     "position": [
      -240,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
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
       "name": "IconSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 2
        }
       ]
      },
      {
       "name": "NumLabel",
       "position": [
        30,
        -36,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 24,
         "fontSize": 18,
         "depth": 5
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 6,
         "atlas": "UI1Atlas",
         "spriteName": "Select"
        }
       ]
      },
      {
       "name": "MaskingSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 5,
         "atlas": "UI1Atlas",
         "spriteName": "Mask"
        }
       ]
      }
     ]
    },
    {
     "name": "RwdItemWidget2",
     "position": [
      -120,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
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
       "name": "IconSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 2
        }
       ]
      },
      {
       "name": "NumLabel",
       "position": [
        30,
        -36,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 24,
         "fontSize": 18,
         "depth": 5
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 6,
         "atlas": "UI1Atlas",
         "spriteName": "Select"
        }
       ]
      },
      {
       "name": "MaskingSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 5,
         "atlas": "UI1Atlas",
         "spriteName": "Mask"
        }
       ]
      }
     ]
    },
    {
     "name": "RwdItemWidget3",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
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
       "name": "IconSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 2
        }
       ]
      },
      {
       "name": "NumLabel",
       "position": [
        30,
        -36,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 24,
         "fontSize": 18,
         "depth": 5
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 6,
         "atlas": "UI1Atlas",
         "spriteName": "Select"
        }
       ]
      },
      {
       "name": "MaskingSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 5,
         "atlas": "UI1Atlas",
         "spriteName": "Mask"
        }
       ]
      }
     ]
    },
    {
     "name": "RwdItemWidget4",
     "position": [
      120,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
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
       "name": "IconSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 2
        }
       ]
      },
      {
       "name": "NumLabel",
       "position": [
        30,
        -36,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 24,
         "fontSize": 18,
         "depth": 5
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 6,
         "atlas": "UI1Atlas",
         "spriteName": "Select"
        }
       ]
      },
      {
       "name": "MaskingSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 5,
         "atlas": "UI1Atlas",
         "spriteName": "Mask"
        }
       ]
      }
     ]
    },
    {
     "name": "RwdItemWidget5",
     "position": [
      240,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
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
       "name": "IconSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 2
        }
       ]
      },
      {
       "name": "NumLabel",
       "position": [
        30,
        -36,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 24,
         "fontSize": 18,
         "depth": 5
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 6,
         "atlas": "UI1Atlas",
         "spriteName": "Select"
        }
       ]
      },
      {
       "name": "MaskingSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 5,
         "atlas": "UI1Atlas",
         "spriteName": "Mask"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -300,
    0,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      150,
      0
     ],
     "children": [
      {
       "name": "RwdItemWidget1",
       "position": [
        -100,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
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
         "name": "IconSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        },
        {
         "name": "NumLabel",
         "position": [
          30,
          -36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        }
       ]
      },
      {
       "name": "RwdItemWidget2",
       "position": [
        100,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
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
         "name": "IconSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        },
        {
         "name": "NumLabel",
         "position": [
          30,
          -36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        }
       ]
      },
      {
       "name": "ItemNameLabel1",
       "position": [
        -100,
        -70,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 180,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "ItemNameLabel2",
       "position": [
        100,
        -70,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 180,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -150,
      0
     ],
     "children": [
      {
       "name": "NumLabel",
       "position": [
        0,
        60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "ExpendLabel",
       "position": [
        0,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 240,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "MinusButton",
       "position": [
        -120,
        60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 50,
         "height": 50,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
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
       "name": "AddButton",
       "position": [
        120,
        60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 50,
         "height": 50,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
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
       "name": "MaxButton",
       "position": [
        200,
        60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 50,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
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
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        }
       ]
      },
      {
       "name": "ConverButton",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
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
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
